// The host's current user id: the one place that answers it, for the main frame's service
// message 0x414 with code 4 and for the library's user-id hook alike.
#pragma once

// A wide, NUL-terminated text that lives as long as the program; the caller reads it at
// once and does not free it. The network store's requests carry it, and are made only when
// it is exactly 11 characters long; this host knows no user, so it is empty.
const wchar_t* HostUserId();
