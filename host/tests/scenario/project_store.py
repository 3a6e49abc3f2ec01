"""A network project store of the roads' own: a small server on 127.0.0.1 that keeps its
files in a folder and speaks the store's protocol, so that a road can make, save, list and
open projects on the network as a user does, and stop the store under the program.

TCP request (little-endian, no gaps):
  0   int32  total length of the request (this header included)
  4   int32  data size: the file bytes that follow the header (upload), else 0
  8   int32  1
  12  int32  operation: 1 create folder, 2 upload, 3 download, 4 list, 5 rename, 6 delete
  16  11     user id, one byte a character
  27  int32  len1, then len1 bytes of UTF-8: the path (the pattern for 4)
  (5) int32  len2, then len2 bytes of UTF-8: the new name
Replies: 1 "ok" / "exist" / "no"; 2, 5 and 6 "ok" or "no"; 3 int32 length and the file's
bytes (length -1: no such file); 4 int32 size and the names matching the pattern, each
followed by "\n".
UDP request: int32 20 + n, int32 1, int32 1, int32 0, int32 n, n bytes of UTF-8 path; reply:
the file's time stamp as 8 bytes of a 64-bit file time (100 ns since 1601), 0 when there is
no such file.

What the program sends is read as outside input: a request longer than the header limit or
a file larger than the data limit is dropped, and a path that leaves the store's folder
("..", an absolute path, a NUL) is refused.

    python3 project_store.py --root <folder> [--port N]   # serves until interrupted
"""

import fnmatch
import os
import socket
import struct
import threading
import time

HEADER_LIMIT = 4096
DATA_LIMIT = 64 << 20
# Seconds between 1601-01-01 and 1970-01-01, in the file time's 100 ns units.
EPOCH_AS_FILE_TIME = 116444736000000000


class ProjectStore:
    """The store on 127.0.0.1: start() binds TCP and UDP on one port (a free one the first
    time, the same one when started again), stop() closes both, so that the program finds
    nothing there. Every request is kept in `requests` as (operation, user id, path)."""

    def __init__(self, root, port=0):
        self.root = os.path.abspath(root)
        os.makedirs(self.root, exist_ok=True)
        self.port = port
        self.requests = []
        self._lock = threading.Lock()
        self._sockets = []
        self._threads = []
        self._running = False

    # ---- what a road asks ----

    def location(self, remote=""):
        """The network path of a remote path, as a user types it: IP:\\127.0.0.1:<port>\\..."""
        return "IP:\\127.0.0.1:%d\\%s" % (self.port, remote)

    def file(self, remote):
        """The path of a remote file in the store's folder."""
        return self._local(remote)

    def user_ids(self):
        with self._lock:
            return {user for _, user, _ in self.requests}

    def operations(self):
        with self._lock:
            return [operation for operation, _, _ in self.requests]

    def start(self):
        tcp = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        tcp.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        tcp.bind(("127.0.0.1", self.port))
        self.port = tcp.getsockname()[1]
        tcp.listen(16)
        tcp.settimeout(0.2)
        udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        udp.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        try:
            udp.bind(("127.0.0.1", self.port))
        except OSError:
            tcp.close()
            udp.close()
            raise
        udp.settimeout(0.2)
        self._sockets = [tcp, udp]
        self._running = True
        self._threads = [threading.Thread(target=self._serve_tcp, args=(tcp,), daemon=True),
                         threading.Thread(target=self._serve_udp, args=(udp,), daemon=True)]
        for thread in self._threads:
            thread.start()
        return self

    def stop(self):
        self._running = False
        for thread in self._threads:
            thread.join(timeout=10)
        for s in self._sockets:
            s.close()
        self._threads, self._sockets = [], []

    # ---- the protocol ----

    def _serve_tcp(self, listener):
        while self._running:
            try:
                client, _ = listener.accept()
            except socket.timeout:
                continue
            except OSError:
                return
            with client:
                client.settimeout(10)
                try:
                    self._answer(client)
                except (OSError, ValueError):
                    pass

    def _answer(self, client):
        head = _receive(client, 4)
        total = struct.unpack("<i", head)[0]
        if total < 31 or total > HEADER_LIMIT:
            return
        header = head + _receive(client, total - 4)
        size, one, operation = struct.unpack_from("<iii", header, 4)
        user = header[16:27].decode("latin-1")
        len1 = struct.unpack_from("<i", header, 27)[0]
        if size < 0 or size > DATA_LIMIT or len1 < 0 or 31 + len1 > total:
            return
        first = header[31:31 + len1].decode("utf-8")
        second = ""
        if operation == 5 and 35 + len1 <= total:
            len2 = struct.unpack_from("<i", header, 31 + len1)[0]
            if len2 < 0 or 35 + len1 + len2 > total:
                return
            second = header[35 + len1:35 + len1 + len2].decode("utf-8")
        data = _receive(client, size) if size else b""
        with self._lock:
            self.requests.append((operation, user, first))
        client.sendall(self._reply(operation, first, second, data))

    def _reply(self, operation, first, second, data):
        path = self._local(first)
        if operation in (1, 2, 3, 5, 6) and path is None:
            return b"no" if operation != 3 else struct.pack("<i", -1)
        if operation == 1:
            if os.path.isdir(path):
                return b"exist"
            os.makedirs(path)
            return b"ok"
        if operation == 2:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            temporary = path + ".~upload"
            with open(temporary, "wb") as f:
                f.write(data)
            os.replace(temporary, path)
            return b"ok"
        if operation == 3:
            if not os.path.isfile(path):
                return struct.pack("<i", -1)
            with open(path, "rb") as f:
                content = f.read()
            return struct.pack("<i", len(content)) + content
        if operation == 4:
            folder, _, pattern = _split(first)
            where = self._local(folder) if folder else self.root
            names = []
            if where is not None and os.path.isdir(where):
                names = sorted(n for n in os.listdir(where)
                               if os.path.isfile(os.path.join(where, n)) and fnmatch.fnmatch(n, pattern))
            text = "".join(n + "\n" for n in names).encode("utf-8")
            return struct.pack("<i", len(text)) + text
        if operation == 5:
            if not os.path.isfile(path) or not second or "/" in second or "\\" in second or second in (".", ".."):
                return b"no"
            os.replace(path, os.path.join(os.path.dirname(path), second))
            return b"ok"
        if operation == 6:
            if not os.path.isfile(path):
                return b"no"
            os.remove(path)
            return b"ok"
        return b"no"

    def _serve_udp(self, udp):
        while self._running:
            try:
                request, sender = udp.recvfrom(2048)
            except socket.timeout:
                continue
            except OSError:
                return
            if len(request) < 20:
                continue
            n = struct.unpack_from("<i", request, 16)[0]
            if n < 0 or 20 + n > len(request):
                continue
            try:
                remote = request[20:20 + n].decode("utf-8")
            except UnicodeDecodeError:
                continue
            with self._lock:
                self.requests.append((0, None, remote))
            path = self._local(remote)
            stamp = 0
            if path is not None and os.path.isfile(path):
                stamp = os.stat(path).st_mtime_ns // 100 + EPOCH_AS_FILE_TIME
            udp.sendto(struct.pack("<Q", stamp), sender)

    def _local(self, remote):
        """The remote path in the store's folder; None for one that would leave it."""
        parts = [p for p in remote.replace("\\", "/").split("/") if p]
        if not parts or any(p in (".", "..") or "\0" in p or ":" in p for p in parts):
            return None
        return os.path.join(self.root, *parts)


def _split(pattern):
    """A list pattern "<folder>\\*.dwg" as (folder, separator, "*.dwg")."""
    at = max(pattern.rfind("\\"), pattern.rfind("/"))
    return (pattern[:at], pattern[at], pattern[at + 1:]) if at >= 0 else ("", "", pattern)


def _receive(client, n):
    data = bytearray()
    while len(data) < n:
        piece = client.recv(min(n - len(data), 1 << 20))
        if not piece:
            raise ValueError("the program closed after %d of %d bytes" % (len(data), n))
        data += piece
    return bytes(data)


def main():
    import argparse

    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--port", type=int, default=0)
    args = parser.parse_args()
    store = ProjectStore(args.root, args.port).start()
    print("store on 127.0.0.1:%d, files in %s" % (store.port, store.root), flush=True)
    try:
        while True:
            time.sleep(1)
            with store._lock:
                for request in store.requests:
                    print(request, flush=True)
                store.requests.clear()
    except KeyboardInterrupt:
        store.stop()


if __name__ == "__main__":
    main()
