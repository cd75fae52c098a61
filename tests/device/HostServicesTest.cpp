/*
 * Tests the probe and the link opener that run on the host itself. The probe talks over a real
 * loopback socket to LoopbackServer, which replies once, so the first report is true and the next
 * false. The opener is given a function that records commands, so no browser starts.
 */
#include "device/local/HttpProbe.h"
#include "device/local/LocalUrlOpener.h"
#include "support/GameTest.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quimbo {
namespace {

using namespace testing;
using HostServicesTest = GameTest;

/// Listens on a free loopback port, and answers only when it is told to.
class LoopbackServer {
public:
    // Port 0 lets the system pick a free port, which getsockname() then reads back for the url.
    // The 5 second limit also holds for accept(), so a probe that never calls fails the test
    // instead of hanging it. no_proxy keeps a configured proxy out of the way.
    LoopbackServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        const timeval patience{.tv_sec = 5};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_TRUE(::bind(socket_, generic, size) == 0 && ::listen(socket_, 4) == 0 &&
                    ::getsockname(socket_, generic, &size) == 0);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        ::setenv("no_proxy", "127.0.0.1", 1);
    }
    ~LoopbackServer() { ::close(socket_); }

    // Blocks until a probe connects. If none does, accept() gives -1 and the read fails the check.
    // A 204 has no body, so the blank line ends the reply.
    void answer() const {
        const int client = ::accept(socket_, nullptr, nullptr);
        std::array<char, 1024> request{};
        EXPECT_GT(::read(client, request.data(), request.size()), 0);
        const std::string_view reply = "HTTP/1.1 204 No Content\r\n\r\n";
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(client);
    }

    std::string url;

private:
    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(HostServicesTest, TheProbeReportsAnAnswerAndThenATimeOut) {
    launch();
    const LoopbackServer server;
    HttpProbe probe(std::chrono::milliseconds(500));
    Owner owner;
    std::vector<bool> reports;
    probe.onStatus.add(owner, [&](bool available) { reports.push_back(available); });
    // Waits up to about 5 real seconds, 1000 tries of 5 ms, while game time moves by only a second
    // in all.
    const auto awaitReports = [&](std::size_t count) {
        for (int tries = 0; reports.size() < count && tries < 1000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            game().wait(0.001);
        }
    };

    probe.start(server.url);
    server.answer();
    awaitReports(1);
    EXPECT_TRUE(probe.available());
    // The second request still connects, as the listening socket queues it, but nobody answers, so
    // it runs into the 500 ms limit.
    game().wait(HttpProbe::pauseSeconds);
    awaitReports(2);
    EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST_F(HostServicesTest, OnlyWebAddressesReachTheSystem) {
    launch(0);
    std::vector<std::vector<std::string>> launched;
    LocalUrlOpener opener([&](const auto& command) { launched.push_back(command); });
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.com/a;b"})
        opener.open(url);
    // The semicolon stays inside one argument, as the command is a list and not a shell line.
    EXPECT_THAT(launched, ElementsAre(ElementsAre("xdg-open", "https://example.com/a;b")));
}

} // namespace
} // namespace quimbo
