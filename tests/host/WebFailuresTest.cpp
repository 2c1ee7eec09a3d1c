#include "host/orvweb/CurlTransport.h"
#include "host/orvweb/UrlParts.h"
#include "support/HostSession.h"
#include "support/ScriptedHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using orv::ErrorCode;
using orvtest::Answer;
using orvweb::HttpRequest;
using orvweb::HttpResponse;

namespace
{

using namespace std::chrono_literals;
using namespace std::string_literals;

class WebFailures : public testing::Test
{
protected:
    static orvweb::TransferLimits shortLimits()
    {
        orvweb::TransferLimits limits;
        limits.connectMilliseconds = 1000;
        limits.slowSeconds = 1;
        limits.largestAnswer = 1 << 20;
        return limits;
    }
    HttpResponse get(std::string const& url)
    {
        HttpRequest request;
        request.url = url;
        request.headers = {{"X-Api-Key", "secret"}, {"Authorization", "Bearer secret"}};
        return transport.send(request, {});
    }
    HttpResponse answeredWith(Answer answer)
    {
        server.expect("GET", "/a", std::move(answer));
        return get(server.url() + "/a");
    }
    static void expectFailure(HttpResponse const& response, ErrorCode code, long status)
    {
        EXPECT_EQ(response.code, code);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "");
    }

    orvtest::ScriptedHttpServer server;
    orvtest::HostSession session{server.wideUrl()};
    orvweb::CurlTransport transport{shortLimits()};
};

TEST_F(WebFailures, AnyStatusBut200)
{
    for (int const code : {201, 204, 400, 401, 403, 404, 409, 411, 413, 429, 500, 503}) {
        expectFailure(answeredWith(Answer::status(code, code == 204 ? "" : "Sign in first.")), ErrorCode::refused,
                      code);
    }
}

TEST_F(WebFailures, ARedirectIsNotFollowed)
{
    orvtest::ScriptedHttpServer elsewhere;
    expectFailure(answeredWith(Answer::redirect(elsewhere.url() + "/a")), ErrorCode::refused, 302);
    expectFailure(answeredWith(Answer::redirect(server.url() + "/b")), ErrorCode::refused, 302);
    EXPECT_TRUE(elsewhere.requests().empty());
}

TEST_F(WebFailures, ARefusedConnection)
{
    server.stop();
    expectFailure(get(server.url() + "/a"), ErrorCode::unreachable, 0);
}

TEST_F(WebFailures, AnUnknownHost)
{
    expectFailure(get("https://no-such-host.invalid/a"), ErrorCode::unreachable, 0);
}

TEST_F(WebFailures, NoAnswerButAHangUp)
{
    expectFailure(answeredWith(Answer::hangUp()), ErrorCode::broken, 0);
}

TEST_F(WebFailures, Silence)
{
    auto const start = std::chrono::steady_clock::now();
    expectFailure(answeredWith(Answer::silence()), ErrorCode::broken, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s);
}

TEST_F(WebFailures, AServiceThatStopsReadingAnUpload)
{
    std::ofstream(session.directory() / "model.prc", std::ios::binary) << std::string(32 << 20, 'x');
    server.expect("POST", "/api/Upload/", Answer::deaf());
    HttpRequest request;
    request.kind = HttpRequest::Kind::multipart;
    request.url = server.url() + "/api/Upload/";
    request.file = session.path("model.prc");
    expectFailure(transport.send(request, {}), ErrorCode::broken, 0);
}

TEST_F(WebFailures, ATrickleThatIsSlowButSteadyIsTaken)
{
    auto const response = answeredWith(Answer::trickle("12345678", 200ms));
    EXPECT_EQ(response.code, ErrorCode::none);
    EXPECT_EQ(response.body, "12345678");
}

TEST_F(WebFailures, AHeaderThatStopsInTheMiddle)
{
    for (char const* const bytes :
         {"HTTP/1.1 200 OK\r\n", "HTTP/1.1 200 OK\r\nContent-Le", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n",
          "HTTP/1.1 100 Continue\r\n\r\n", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n"}) {
        EXPECT_EQ(answeredWith(Answer::raw(bytes)).code, ErrorCode::broken) << bytes;
    }
    EXPECT_EQ(answeredWith(Answer::raw("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n\r\nwhole")).body, "whole");
    EXPECT_EQ(answeredWith(Answer::raw("HTTP/1.1 200 OK\n\nwhole")).body, "whole");
}

TEST_F(WebFailures, ABodyThatStopsInTheMiddle)
{
    expectFailure(answeredWith(Answer::cut("half of it", 20)), ErrorCode::broken, 200);
}

TEST_F(WebFailures, ABodyThatStallsInTheMiddle)
{
    expectFailure(answeredWith(Answer::raw("HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\nhalf", false)),
                  ErrorCode::broken, 200);
}

TEST_F(WebFailures, WhatStandsBehindTheAnnouncedLengthIsNotTaken)
{
    auto const response = answeredWith(Answer::raw("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbodyand more"));
    EXPECT_EQ(response.code, ErrorCode::none);
    EXPECT_EQ(response.body, "body");
}

TEST_F(WebFailures, AnAnswerThatIsNoHttp)
{
    EXPECT_EQ(answeredWith(Answer::raw("220 mail.example ready\r\n")).code, ErrorCode::broken);
}

TEST_F(WebFailures, AnAnswerOverTheLimit)
{
    expectFailure(answeredWith(Answer::ok(std::string((1 << 20) + 1, 'x'))), ErrorCode::tooLarge, 200);
    std::string endless = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (int i = 0; i < 40; ++i) {
        endless += "8000\r\n" + std::string(0x8000, 'x') + "\r\n";
    }
    expectFailure(answeredWith(Answer::raw(endless)), ErrorCode::tooLarge, 200);
    auto const largest = answeredWith(Answer::ok(std::string(1 << 20, 'x')));
    EXPECT_EQ(largest.code, ErrorCode::none);
    EXPECT_EQ(largest.body.size(), 1U << 20);
}

TEST_F(WebFailures, ALargeAnswerWithoutAPlaceForItIsLostAlone)
{
    // What passes the first megabytes goes to the temporary directory.
    char const* const before = std::getenv("TMPDIR");
    std::string const kept = before == nullptr ? "" : before;
    std::filesystem::create_directories(session.directory() / "temporary");
    ::setenv("TMPDIR", (session.directory() / "temporary").c_str(), 1);
    orvweb::CurlTransport roomy;
    HttpRequest request;
    request.url = server.url() + "/a";
    server.expect("GET", "/a", Answer::large(20 << 20));
    EXPECT_EQ(roomy.send(request, {}).body, std::string(20 << 20, 'x'));
    EXPECT_TRUE(std::filesystem::is_empty(session.directory() / "temporary"));

    ::setenv("TMPDIR", (session.directory() / "missing").c_str(), 1);
    server.expect("GET", "/a", Answer::large(20 << 20));
    expectFailure(roomy.send(request, {}), ErrorCode::broken, 200);
    server.expect("GET", "/a", Answer::large(1 << 20));
    EXPECT_EQ(roomy.send(request, {}).body.size(), 1U << 20);
    before == nullptr ? ::unsetenv("TMPDIR") : ::setenv("TMPDIR", kept.c_str(), 1);
}

TEST_F(WebFailures, PlainHttpLeavesThisMachineNever)
{
    for (char const* const url :
         {"http://192.0.2.1/a", "http://example.com/a", "http://128.0.0.1/a", "http://[2001:db8::1]/a",
          "http://127.0.0.1.example.com/a", "http://localhost.example.com/a", "http://0.0.0.0/a"}) {
        expectFailure(get(url), ErrorCode::insecureAddress, 0);
    }
}

TEST_F(WebFailures, AnythingButHttpAndHttps)
{
    std::ofstream(session.directory() / "secret") << "secret";
    for (std::string const& url :
         {"file://" + (session.directory() / "secret").string(), std::string("ftp://127.0.0.1/a"), std::string("/a"),
          std::string(""), std::string("nonsense"), "http://user:password@127.0.0.1/a"s}) {
        expectFailure(get(url), ErrorCode::invalidRequest, 0);
    }
}

TEST_F(WebFailures, AProxyOfTheEnvironmentNeverSeesAPlainRequest)
{
    orvtest::ScriptedHttpServer proxy;
    ::setenv("http_proxy", proxy.url().c_str(), 1);
    auto const response = answeredWith(Answer::ok("direct"));
    ::unsetenv("http_proxy");
    EXPECT_EQ(response.body, "direct");
    EXPECT_EQ(proxy.connections(), 0);
}

TEST_F(WebFailures, AServiceThatSpeaksNoTls)
{
    std::string url = server.url();
    url.replace(0, 4, "https");
    server.allowOtherBytes();
    EXPECT_EQ(get(url + "/a").code, ErrorCode::unreachable);
    EXPECT_EQ(server.everything().find("secret"), std::string::npos);
}

TEST_F(WebFailures, AfterAFailureTheNextRequestWorks)
{
    answeredWith(Answer::hangUp());
    answeredWith(Answer::cut("half", 9));
    answeredWith(Answer::status(500));
    EXPECT_EQ(answeredWith(Answer::ok("whole")).body, "whole");
}

TEST_F(WebFailures, AConnectionThatTheServiceHasClosedInTheMeantimeIsMadeAgain)
{
    answeredWith(Answer::raw("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx", true));
    EXPECT_EQ(answeredWith(Answer::ok("whole")).body, "whole");
    EXPECT_EQ(server.connections(), 2);
}

TEST(Addresses, AreTakenApart)
{
    auto const parts = orvweb::urlParts("HTTPS://Cloud.Example.com/base");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->scheme, "https");
    EXPECT_EQ(parts->port, 443);
    EXPECT_EQ(orvweb::urlParts("http://127.0.0.1:8640")->port, 8640);
    EXPECT_EQ(orvweb::urlParts("http://[::1]:99/x")->host, "::1");
    EXPECT_FALSE(orvweb::urlParts("no address"));
}

TEST(Addresses, LoopbackIsThisMachineAlone)
{
    for (char const* const host : {"127.0.0.1", "127.255.1.2", "::1", "localhost"}) {
        EXPECT_TRUE(orvweb::isLoopback(host)) << host;
    }
    for (char const* const host :
         {"128.0.0.1", "10.0.0.1", "::2", "::", "0.0.0.0", "localhost.", "localhost.org", ""}) {
        EXPECT_FALSE(orvweb::isLoopback(host)) << host;
    }
}

} // namespace
