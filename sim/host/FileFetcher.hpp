#pragma once

#include <memory>

#include "platform/host/FileRequest.hpp"
#include "platform/host/FileResponse.hpp"
#include "sim/host/FileSource.hpp"
#include "sim/host/LocalApplicationDomain.hpp"

namespace sim::host {

// Turns a file request into its answer: read from the source, then parsed as the request's content
// type asks. Never throws: a file that cannot be read or parsed gives an answer with `failure` set,
// since the module is owed exactly one answer per request.
class FileFetcher {
public:
    FileFetcher(std::shared_ptr<const FileSource> source, LocalApplicationDomain& domain);

    platform::host::FileResponse fetch(const platform::host::FileRequest& request);

private:
    void fill(platform::host::FileResponse& response);

    std::shared_ptr<const FileSource> source_;
    LocalApplicationDomain& domain_;
};

}  // namespace sim::host
