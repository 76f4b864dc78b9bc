/*
 * Runs wget against a small HTTP server on the loopback address and checks which inputs the
 * document processor makes of the fetched pages. The tests hand addresses to add() and read the
 * inputs back through pass(). They put the link to wget and its wgetrc into the root folder
 * themselves, so that one test can leave them out. Since the server's reply body is the request
 * line, the text of an input shows which path was asked for.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "ProcessorFixture.h"
#include "platform/FileSystem.h"

namespace OVEX {
namespace {

using testing::ElementsAre;

/// Answers every path with its own request line, except those that hold "missing".
class EchoServer {
public:
    // The port stays 0 in the zeroed address, so the system picks a free one and getsockname
    // writes it back for host_. The thread starts last, when the socket is already listening.
    EchoServer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(socket_, generic, size) != 0 || listen(socket_, 1) != 0 ||
            getsockname(socket_, generic, &size) != 0) {
            throw std::runtime_error("cannot listen on the loopback address");
        }
        host_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        thread_ = std::thread([this] {
            // Clients are served one after another. accept turns negative once the destructor
            // shuts the socket down, and that ends the loop.
            for (int client; (client = accept(socket_, nullptr, nullptr)) >= 0; close(client)) answer(client);
        });
    }

    ~EchoServer() {
        // shutdown wakes the blocked accept, so join can return. Closing comes last, because the
        // thread uses the descriptor until it ends.
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(socket_);
    }

    const std::string& host() const { return host_; }

private:
    static void answer(int client) {
        std::string request;
        for (char byte; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) request += byte;
        const std::string line = request.substr(0, request.find(" HTTP"));
        const std::string status = line.find("missing") == line.npos ? "200 OK" : "404 Not Found";
        // The reply gives no length: its body ends when the accept loop closes the connection.
        // MSG_NOSIGNAL keeps a client that hung up early from ending the test process with
        // SIGPIPE.
        const std::string reply = "HTTP/1.0 " + status + "\r\n\r\n" + line;
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string host_;
    std::thread thread_;
};

struct WebCrawl : ProcessorFixture {
    WebCrawl() { processor->setRootDir(folder.path().c_str()); }

    void installProgram() { std::filesystem::create_symlink(WGET_PROGRAM, folder.path("wget")); }
    void installConfiguration() {
        folder.write(
            "wgetrc",
            "dir_prefix = crawl\ndirstruct = on\nquiet = on\nuse_proxy = off\ntries = 1\nhsts = off\n");
    }

    EchoServer server;
};

TEST_F(WebCrawl, FetchedPagesBecomeInputs) {
    installProgram();
    installConfiguration();
    const std::string before = platform::currentFolder();
    // A shell would act on the semicolon and the $(x), so the unchanged path and text below show
    // that they reach wget literally.
    EXPECT_EQ(add("http://user:secret@" + server.host() + "/a/b;$(x).txt"), 0);
    EXPECT_EQ(platform::currentFolder(), before);
    const Items items = pass();
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0].getPath(), folder.path("crawl/" + server.host() + "/a/b;$(x).txt"));
    EXPECT_STREQ(items[0].getText(), "GET /a/b;$(x).txt");
}

TEST_F(WebCrawl, PagesAreFoundUnderTheNamesThatWgetGaveThem) {
    installProgram();
    installConfiguration();
    // The stored names differ from the addresses: %20 becomes a blank, a slash in the query
    // becomes %2F, the fragment and the "./" vanish, and %2f stays escaped but in capitals.
    const std::pair<std::string, std::string> cases[] = {
        {"/my%20docs/page", "my docs/page"},
        {"/q/page?to=a/b#part/x", "q/page?to=a%2Fb"},
        {"/s%2ft/./p", "s%2Ft/p"},
        {"/c/100%25/p", "c/100%/p"},
    };
    std::vector<std::string> expected;
    for (const auto& [path, stored] : cases) {
        EXPECT_EQ(add("http://" + server.host() + path), 0) << path;
        expected.push_back(folder.path("crawl/" + server.host() + "/" + stored));
    }
    std::vector<std::string> paths;
    for (const auto& item : pass()) paths.push_back(item.getPath());
    EXPECT_EQ(paths, expected);
}

TEST_F(WebCrawl, FailuresAreReportedAndAddNothing) {
    const std::string root = "http://" + server.host();
    // The setup grows between the calls, so that each one fails for a different reason: no
    // program, no configuration, a 404 reply, and a path that climbs above the root.
    EXPECT_EQ(add(root), -1);
    installProgram();
    EXPECT_EQ(add(root), -1);
    installConfiguration();
    EXPECT_EQ(add("http://user:secret@" + server.host() + "/missing"), -1);
    EXPECT_EQ(add(root + "/../../page"), -1);

    EXPECT_THAT(callback.texts(1288),
                ElementsAre("File not found : Wget executable file doesn't exist (wget)",
                            "File not found : Wget configuration file (wgetrc)"));
    const std::string failure = "Error executing wget : Can't get URL: ";
    EXPECT_THAT(callback.texts(1291), ElementsAre(failure + "http://user:***@" + server.host() + "/missing",
                                                  failure + root + "/../../page"));
    EXPECT_EQ(processor->getInputCount(), 0);
}

}  // namespace
}  // namespace OVEX
