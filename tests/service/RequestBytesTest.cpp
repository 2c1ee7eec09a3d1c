// The eleven requests as they stand on the wire, byte for byte, and what the answers become.

#include "tests/service/FaultTable.h"

#include "host/orv/GetAPI.h"
#include "host/orv/IStatusUpdator.h"
#include "host/orv/Uploader.h"
#include "host/orvweb/APIUtils.h"
#include "platform/text/Text.h"
#include "service/AccountName.h"
#include "service/CloudHelper.h"
#include "service/FeedRequests.h"
#include "service/JobId.h"
#include "service/Request.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using orvtest::Answer;
using orvtest::contentOf;
using orvtest::ReceivedRequest;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::Le;

namespace
{

std::wstring const user = L"ada@example.com";
std::wstring const token = L"0f8fad5b-d9cb-469f-a165-70867728950e";
std::wstring const job = L"7c9e6679-7425-40de-944b-e07fc1f90ae7";

std::string const signedIn = "Authorization: Bearer 0f8fad5b-d9cb-469f-a165-70867728950e\r\n";
std::string const jobField = "jobid=7c9e6679-7425-40de-944b-e07fc1f90ae7";

class RequestBytes : public testing::Test
{
protected:
    RequestBytes() { environment.setService(service.wideUrl()); }

    static std::string apiId() { return orvtext::toUtf8(orvweb::APIUtils::apiId()); }
    static std::string opening() { return "name=" + apiId() + "&username=ada%40example.com"; }

    std::string head(std::string const& line, std::string const& headers) const
    {
        return line + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(service.port()) +
               "\r\nUser-Agent: Orvanta/" ORV_VERSION "\r\nAccept: */*\r\nX-Api-Key: " +
               orvtext::toUtf8(orvweb::APIUtils::apiKey()) + "\r\n" + headers;
    }
    std::string get(std::string const& path, std::string const& fields) const
    {
        return head("GET " + path + "?" + opening() + fields, signedIn + "\r\n");
    }
    std::string post(std::string const& path, std::string const& headers, std::string const& fields) const
    {
        std::string const body = opening() + fields;
        return head("POST " + path, headers + "Content-Length: " + std::to_string(body.size()) +
                                        "\r\nContent-Type: application/x-www-form-urlencoded\r\n\r\n") +
               body;
    }
    /// With the boundary that the request chose.
    std::string upload(std::string const& path, std::string const& type, std::string const& content,
                       std::string const& boundary) const
    {
        std::string body;
        std::string const line = "--" + boundary;
        for (auto const& [name, value] : std::vector<std::pair<std::string, std::string>>{
                 {"name", apiId()}, {"username", "ada@example.com"}, {"type", type}, {"filename", "a part+1.step"}}) {
            body += line + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
        }
        body += line + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"sent.prc\"\r\n" +
                "Content-Type: application/octet-stream\r\n\r\n" + content + "\r\n" + line + "--\r\n";
        return head("POST " + path, signedIn + "Content-Length: " + std::to_string(body.size()) +
                                        "\r\nContent-Type: multipart/form-data; boundary=" + boundary + "\r\n\r\n") +
               body;
    }
    void expectUpload(std::string const& path, std::string const& type, std::wstring (*operation)(std::wstring const&))
    {
        std::string const content("PRC\0\r\n--", 8);
        orvtest::writeFile(environment.data / "sent.prc", content);
        service.expect("POST", path, Answer::ok("the answer"));
        EXPECT_EQ(operation((environment.data / "sent.prc").wstring()), L"the answer");
        ReceivedRequest const request = service.last();
        std::string const boundary =
            request.header("Content-Type").substr(std::string("multipart/form-data; boundary=").size());
        EXPECT_GE(boundary.size(), 16U);
        EXPECT_EQ(service.everything(), upload(path, type, content, boundary));
    }
    /// What addFeed sends of a comment, still encoded.
    std::string commentSentFor(std::wstring const& comment)
    {
        service.expect("POST", "/api/CommentSync/", Answer::ok("ok"));
        addFeed(user, token, L"part.step", L"c-1", comment, job);
        std::string const body = service.last().body;
        auto const begin = body.find("&comment=") + 9;
        return body.substr(begin, body.find("&filename=") - begin);
    }

    orvtest::ScriptedHttpServer service;
    orvtest::PluginEnvironment environment;
};

TEST_F(RequestBytes, OfALogin)
{
    char computer[256] = {};
    ASSERT_EQ(::gethostname(computer, sizeof computer - 1), 0);
    service.expect("POST", "/api/Login/", Answer::ok("the answer"));
    service.expect("POST", "/api/InstalledDevice/", Answer::ok("ok"));
    EXPECT_EQ(CloudHelper::login(user, L"p+w d\u00e9\U0001F600"), L"the answer");
    EXPECT_EQ(service.everything(),
              post("/api/Login/", "", "&password=p%2Bw%20d%C3%A9%F0%9F%98%80") +
                  post("/api/InstalledDevice/", "", "&devicename=" + std::string(computer) + "&devicetype=pc"));
}

TEST_F(RequestBytes, OfALogout)
{
    service.expect("POST", "/api/Logout/", Answer::ok("the answer"));
    EXPECT_EQ(CloudHelper::logout(user), L"the answer");
    EXPECT_EQ(service.everything(), post("/api/Logout/", "", "&tokenID=default"));
}

TEST_F(RequestBytes, OfTheAccount)
{
    service.expect("GET", "/api/AccountInfo/", Answer::ok("the answer"));
    EXPECT_EQ(accountInfo(user, token), L"the answer");
    EXPECT_EQ(service.everything(), get("/api/AccountInfo/", ""));
}

TEST_F(RequestBytes, OfTheQuestionForAModel)
{
    service.expect("GET", "/api/isFilePresent/", Answer::ok("the answer"));
    EXPECT_EQ(isFilePresent(user, token, L"gear box+1&2=3%\u00e9.step"), L"the answer");
    EXPECT_EQ(service.everything(), get("/api/isFilePresent/", "&filename=gear%20box%2B1%262%3D3%25%C3%A9.step"));
}

TEST_F(RequestBytes, OfReadingAFeed)
{
    service.expect("GET", "/api/CommentSync/", Answer::ok("the answer"));
    EXPECT_EQ(getFeed(user, token, L"/models/part.step", job), L"the answer");
    EXPECT_EQ(service.everything(), get("/api/CommentSync/", "&" + jobField));
}

TEST_F(RequestBytes, OfAddingAComment)
{
    service.expect("POST", "/api/CommentSync/", Answer::ok("the answer"));
    EXPECT_EQ(addFeed(user, token, L"part.step", L"c-1", L"{\"a\":\"b+c\"}\n", job), L"the answer");
    EXPECT_EQ(service.everything(),
              post("/api/CommentSync/", signedIn,
                   "&" + jobField + "&commentid=c-1&comment=%7B%22a%22%3A%22b%252bc%22%7D%0A&filename=part.step"));
}

TEST_F(RequestBytes, OfDeletingAComment)
{
    service.expect("POST", "/api/DeleteComment/", Answer::ok("the answer"));
    EXPECT_EQ(deleteFeed(user, token, L"unused", L"c-1", job), L"the answer");
    EXPECT_EQ(service.everything(), post("/api/DeleteComment/", signedIn, "&" + jobField + "&commentid=c-1"));
}

TEST_F(RequestBytes, OfAnUpload)
{
    expectUpload("/api/Upload/", "orvanta", [](std::wstring const& file) {
        return CloudHelper::upload(L"a part+1.step", file, user, token, L"orvanta");
    });
}

TEST_F(RequestBytes, OfAnUploadForConversion)
{
    expectUpload("/api/UploadInput/", "prc", [](std::wstring const& file) {
        return CloudHelper::uploadInput(L"a part+1.step", file, user, token, L"prc");
    });
}

TEST_F(RequestBytes, OfASharing)
{
    service.expect("POST", "/api/Share/", Answer::ok("the answer"));
    EXPECT_EQ(CloudHelper::share(user, token, job, L",a@b.c,,d@e.f,", L"a+b"), L"the answer");
    EXPECT_EQ(service.everything(), post("/api/Share/", signedIn,
                                         "&fileid=7c9e6679-7425-40de-944b-e07fc1f90ae7"
                                         "&shareto=%2Ca%40b.c%2C%2Cd%40e.f%2C&comment=a%2Bb"));
}

TEST_F(RequestBytes, OfEmptyTextsAreStillThere)
{
    service.expect("POST", "/api/Share/", Answer::ok("ok"));
    CloudHelper::share(L"", token, L"", L"", L"");
    EXPECT_EQ(service.last().body, "name=" + apiId() + "&username=&fileid=&shareto=&comment=");
    service.expect("POST", "/api/CommentSync/", Answer::ok("ok"));
    addFeed(user, token, L"", L"", L"", L"");
    EXPECT_EQ(service.last().body, opening() + "&jobid=&commentid=&comment=&filename=");
    service.expect("POST", "/api/Logout/", Answer::ok("ok"));
    CloudHelper::logout(L"");
    EXPECT_EQ(service.last().body, "name=" + apiId() + "&username=&tokenID=default");
}

TEST_F(RequestBytes, OfTwoOfAKindReplaceTheOwnFileWithAnEmptyOne)
{
    struct {
        char const* path;
        char const* file;
        std::wstring (*call)();
    } const cases[] = {
        {"/api/isFilePresent/", "isFilePresent", [] { return isFilePresent(user, token, L"part.step"); }},
        {"/api/CommentSync/", "getFeed", [] { return getFeed(user, token, L"", job); }},
    };
    for (auto const& each : cases) {
        service.expect("GET", each.path, Answer::ok("first"));
        EXPECT_EQ(each.call(), L"first");
        orvtest::writeFile(environment.feed(each.file), "what the request before left there");
        service.expect("GET", each.path, Answer::ok("second"));
        EXPECT_EQ(each.call(), L"second");
        EXPECT_EQ(contentOf(environment.feed(each.file)), "");
    }
}

TEST_F(RequestBytes, OfACommentWithoutPlusSignsAreItsOwn)
{
    std::wstring ascii;
    for (wchar_t c = 1; c < 0x80; ++c) {
        ascii += c == L'+' ? L'-' : c;
    }
    service.expect("POST", "/api/Share/", Answer::ok("ok"));
    CloudHelper::share(user, token, job, L"", ascii); // not escaped there
    std::string const shared = service.last().body;
    EXPECT_EQ(commentSentFor(ascii), shared.substr(shared.find("&comment=") + 9));
}

TEST_F(RequestBytes, OfACommentHoldNoPlusSign)
{
    EXPECT_EQ(commentSentFor(L"50%2b"), "50%252b") << "a percent sign isn't escaped twice";
    EXPECT_EQ(commentSentFor(L"a+b+"), "a%252bb%252b");
    EXPECT_EQ(commentSentFor(L"++"), "%252b%252b");
}

TEST_F(RequestBytes, OfACommentGoThroughSingleBytes)
{
    EXPECT_EQ(commentSentFor(L"\u00e9"), "%EF%BF%A9") << "U+FFE9";
    EXPECT_EQ(commentSentFor(L"\u007f\u0080"), "%7F%EF%BE%80") << "U+FF80 is the first that changes";
    EXPECT_EQ(commentSentFor(L"\u012b"), "%252b") << "what is left of it is a plus sign";
}

TEST_F(RequestBytes, OfAnAccountsNameArriveOneCharacterAByte)
{
    service.expect("GET", "/api/AccountInfo/", Answer::ok("{\"name\":\"J\xC3\xBCrgen \xF0\x9F\x98\x80\"}"));
    std::wstring name;
    EXPECT_TRUE(readAccountName(accountInfo(user, token), name));
    EXPECT_EQ(name, L"J\u00fcrgen \U0001F600");
}

TEST_F(RequestBytes, OfAJobIdAreAtLeast36)
{
    for (auto const& [length, isThere] : {std::pair(0U, false), {35U, false}, {36U, true}, {200U, true}}) {
        service.expect("GET", "/api/isFilePresent/", Answer::ok(std::string(length, '\xE9')));
        EXPECT_EQ(isJobId(isFilePresent(user, token, L"part.step")), isThere) << length;
    }
}

/// Keeps in order what a web class says.
class Listener final : public orv::IStatusUpdator
{
public:
    void updateResponse(int, std::wstring const& text) override { responses.push_back(text); }
    void updateProgress(int kind, int const& percent) override
    {
        EXPECT_TRUE(responses.empty()) << "progress behind the response";
        (kind == 0 ? uploaded : downloaded).push_back(percent);
    }

    std::vector<std::wstring> responses;
    std::vector<int> uploaded, downloaded;
};

TEST_F(RequestBytes, GoingOutAndComingInAreToldApart)
{
    service.expect("GET", "/api/AccountInfo/", Answer::ok(std::string(1 << 20, 'x')));
    Listener reading;
    orv::GetAPI web(orvweb::APIUtils::rootUrl());
    EXPECT_EQ(web.get(openRequest(L"", L"/api/AccountInfo/", user), &reading), orv::ErrorCode::none);
    EXPECT_TRUE(reading.uploaded.empty());
    ASSERT_FALSE(reading.downloaded.empty());
    EXPECT_EQ(reading.downloaded.back(), 100);
    EXPECT_TRUE(std::is_sorted(reading.downloaded.begin(), reading.downloaded.end()));
    ASSERT_EQ(reading.responses.size(), 1U) << "delivered once, before the operation returns";
    EXPECT_EQ(reading.responses[0].size(), 1U << 20);

    orvtest::writeFile(environment.data / "sent.prc", std::string(8 << 20, 'x'));
    service.expect("POST", "/api/Upload/", Answer::ok("job"));
    Listener sending;
    orv::Uploader uploader(orvweb::APIUtils::rootUrl());
    EXPECT_EQ(
        uploader.uploadFile(openRequest((environment.data / "sent.prc").wstring(), L"/api/Upload/", user), &sending),
        orv::ErrorCode::none);
    EXPECT_THAT(sending.uploaded, Each(AllOf(Ge(0), Le(100))));
    EXPECT_THAT(sending.uploaded, Contains(100));
    EXPECT_TRUE(std::is_sorted(sending.uploaded.begin(), sending.uploaded.end()));
}

TEST_F(RequestBytes, AreSentAgainOnceWhereAKeptConnectionWasClosedMeanwhile)
{
    service.expect("GET", "/api/AccountInfo/", Answer::ok("first"));
    EXPECT_EQ(accountInfo(user, token), L"first");
    service.expect("GET", "/api/AccountInfo/", Answer::hangUp());
    service.expect("GET", "/api/AccountInfo/", Answer::ok("second"));
    EXPECT_EQ(accountInfo(user, token), L"second");
    EXPECT_EQ(service.connections(), 2);
    service.expect("GET", "/api/AccountInfo/", Answer::hangUp());
    service.expect("GET", "/api/AccountInfo/", Answer::hangUp());
    EXPECT_EQ(accountInfo(user, token), L"") << "a new connection that is closed is a failure";
}

} // namespace
