// Whether the model file of a project kept on the network store changed on the store since
// this document last saved or read it (the host asks every minute while such a project is
// open).
#include <string>

#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/net/network_file_time.h"
#include "tolvek/sys/net/network_path.h"

namespace sys {

bool DocumentA::IsNetworkModelChanged() {
    // The model file as the save writes it: "<folder>\楼层\<name>.raro". A folder that is no
    // network path gives a model path that is none either.
    const std::wstring model = projectFolder_ + L"\\楼层\\" + projectName_ + L".raro";
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    const int n = ParseNetworkPath(model.c_str(), address, port);
    if (n == 0)
        return false;
    const std::uint64_t onStore = QueryNetworkFileTime(address, port, model.c_str() + n);
    if (onStore == 0)
        return false;
    // File times compare as unsigned 64-bit numbers. A document without a stamp of its own
    // cannot tell, and offers the newer file.
    return storeTimeStamp_ == 0 || onStore > storeTimeStamp_;
}

} // namespace sys
