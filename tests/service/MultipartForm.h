#pragma once

#include "host/orvweb/APIUtils.h"
#include "platform/text/Text.h"
#include "support/ScriptedHttpServer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace orvtest
{

/// What an upload is expected to have sent.
struct ExpectedUpload {
    std::string type;
    std::string filename;     ///< the model's
    std::string sentFileName; ///< the sent file's own, as the part says it
    std::string content;
    std::string username = "ada@example.com";
};

/// The whole body of an upload, byte for byte, with the boundary that its header names.
inline std::string bodyOf(ExpectedUpload const& upload, std::string const& boundary)
{
    std::vector<std::pair<std::string, std::string>> const fields{{"name", orvtext::toUtf8(orvweb::APIUtils::apiId())},
                                                                  {"username", upload.username},
                                                                  {"type", upload.type},
                                                                  {"filename", upload.filename}};
    std::string body;
    for (auto const& [name, value] : fields) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
    }
    return body + "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" +
           upload.sentFileName + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + upload.content + "\r\n--" +
           boundary + "--\r\n";
}

inline std::string boundaryOf(ReceivedRequest const& request)
{
    std::string const start = "multipart/form-data; boundary=";
    std::string const type = request.header("Content-Type");
    EXPECT_TRUE(type.starts_with(start)) << type;
    return type.size() > start.size() ? type.substr(start.size()) : "";
}

inline void expectUpload(ReceivedRequest const& request, ExpectedUpload const& upload)
{
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.query(), "");
    EXPECT_EQ(request.header("Authorization"), "Bearer 0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(request.header("X-Api-Key"), orvtext::toUtf8(orvweb::APIUtils::apiKey()));
    EXPECT_EQ(request.header("Content-Length"), std::to_string(request.body.size()));
    EXPECT_EQ(request.body, bodyOf(upload, boundaryOf(request)));
}

} // namespace orvtest
