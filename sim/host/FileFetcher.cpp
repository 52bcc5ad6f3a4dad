/*
 * Answers a file request in two layers: fill reads the bytes and converts them by content type,
 * and fetch turns the exceptions of that work into a failed answer. Packages are loaded into the
 * shared domain, so their classes stay there after the request is answered. The domain is held by
 * reference and must outlive the fetcher.
 */
#include "sim/host/FileFetcher.hpp"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/art/PackageReader.hpp"
#include "platform/xml/Document.hpp"
#include "sim/host/FileNotServed.hpp"

namespace sim::host {

using platform::host::FileRequest;
using platform::host::FileResponse;

FileFetcher::FileFetcher(std::shared_ptr<const FileSource> source, LocalApplicationDomain& domain)
    : source_(std::move(source)), domain_(domain) {
    if (!source_) {
        throw std::invalid_argument("the local host needs a file source");
    }
}

namespace {

// A failed answer carries no content, whatever was filled before the fault.
FileResponse failed(const FileRequest& request, std::string reason) {
    FileResponse response;
    response.request = request;
    response.failure = std::move(reason);
    return response;
}

}  // namespace

FileResponse FileFetcher::fetch(const FileRequest& request) {
    FileResponse response;
    response.request = request;
    try {
        fill(response);
    } catch (const FileNotServed& error) {
        // This text already names the file, so it passes unchanged, while other errors get the url
        // put in front. FileNotServed is itself a std::exception and has to be caught first.
        response = failed(request, error.what());
    } catch (const std::exception& error) {
        response = failed(request, "file \"" + request.url + "\" cannot be used: " + error.what());
    }
    return response;
}

// Takes the url and content type from response.request, so the caller must set that first.
void FileFetcher::fill(FileResponse& response) {
    SourcedFile file = source_->read(response.request.url);
    switch (response.request.contentType) {
        case FileRequest::ContentType::xml:
            response.xml = platform::xml::Document::parseBytes(file.bytes).root();
            break;
        case FileRequest::ContentType::binary:
            response.bytes = std::move(file.bytes);
            break;
        case FileRequest::ContentType::package: {
            const std::string text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
            using platform::art::PackageReader;
            // The reader runs before load, so a package it rejects never reaches the domain. A
            // source that gives no size cap leaves the reader's own limit in force.
            response.package = domain_.load(
                PackageReader::readText(text, file.folder, file.sizeCap.value_or(PackageReader::maxFileBytes)));
            break;
        }
    }
}

}  // namespace sim::host
