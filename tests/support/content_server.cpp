/*
 * Packs files into a zip and serves it over TLS on loopback, well or badly as the chosen manner
 * says. The constructor makes a certificate, binds a free port, registers the answers and starts a
 * listening thread; `settings` then points a client at that port, certificate and digest. Handlers
 * run on the server's threads, so the request count and the stalling flag they share with the test
 * are atomic.
 */
#include "support/content_server.h"

#include <httplib.h>
#include <zip.h>

#include <csignal>

#include "shell/packages/archive.h"
#include "stage/names.h"

namespace pelloran {

std::string zipOf(const std::vector<SourceFile>& files) {
    const Scratch scratch;
    zip_t* archive = zip_open((scratch.path() / "a.zip").c_str(), ZIP_CREATE, nullptr);
    // The entries are taken by reference because libzip does not copy the buffers: it reads them
    // in `zip_close`, so the texts must live until then.
    for (const auto& [name, text] : files) {
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0),
                     0);
    }
    zip_close(archive);
    // The archive is written on closing, so it can be read back only now.
    return readFile(scratch.path() / "a.zip");
}

ContentServer::ContentServer(std::string package, Manner manner)
    : package_(std::move(package)), stalling_(manner == Manner::stall) {
    // Keeps clients that honour this variable from sending loopback requests through a proxy.
    setenv("no_proxy", "*", 1);
    // A client that gives up mid-answer leaves a closed connection, and writing to it would
    // otherwise end the whole test process.
    std::signal(SIGPIPE, SIG_IGN);
    // The certificate is self-signed, so the same file serves as the authority in `settings`. Its
    // alternative name is `localhost`, which is why the addresses use that and not 127.0.0.1.
    scratch_.run(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
        "-subj /CN=localhost -addext subjectAltName=DNS:localhost -keyout key -out cert");
    server_ = std::make_unique<httplib::SSLServer>((scratch_.path() / "cert").c_str(),
                                                   (scratch_.path() / "key").c_str());
    port_ = server_->bind_to_any_port("127.0.0.1");

    server_->Get("/moved", [this](const auto&, auto& response) {
        response.set_content(package_, "application/zip");
    });
    server_->Get(
        R"(/games/tarnwick/level1[1-8]\.zip)",
        [this, manner](const auto&, httplib::Response& response) {
            // Counted before the stall, so a test can see a request that has no answer yet.
            ++requests_;
            while (stalling_) std::this_thread::sleep_for(5ms);
            switch (manner) {
                case Manner::redirect:
                    return response.set_redirect("/moved");
                case Manner::redirectToHttp:
                    return response.set_redirect(numbered("http://localhost:", port_) + "/moved");
                case Manner::notFound:
                    response.status = 404;
                    return;
                case Manner::cutOff:
                    // Announces the full length but sends half: a package of 1000 bytes stops
                    // after 500, and returning false breaks off the answer.
                    return response.set_content_provider(
                        package_.size(), "application/zip", [this](auto, auto, auto& sink) {
                            sink.write(package_.data(), package_.size() / 2);
                            return false;
                        });
                case Manner::drip:
                case Manner::trickle:
                    // Chunked, so no length is announced and the client cannot tell that the end
                    // never comes. The answer goes on until a write fails.
                    return response.set_chunked_content_provider(
                        "application/zip", [manner](auto, auto& sink) {
                            std::this_thread::sleep_for(50ms);
                            const std::string bytes(manner == Manner::drip ? 1 : 2048, 'x');
                            return sink.write(bytes.data(), bytes.size());
                        });
                // Also serves `stall`, which gives the sound package once resumed.
                default:
                    return response.set_content(package_, "application/zip");
            }
        });
    // The constructor returns once the server is running. A failed bind leaves no positive port,
    // and then there is nothing to wait for.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (port_ > 0 && !server_->is_running()) std::this_thread::yield();
}

ContentServer::~ContentServer() {
    // Must come first: a handler still in its stalling loop would keep the server's thread from
    // finishing, and `join` would hang.
    resume();
    server_->stop();
    thread_.join();
}

Settings ContentServer::settings() const {
    Settings settings;
    settings.packages.baseAddress = numbered("https://localhost:", port_) + '/';
    settings.packages.extraAuthority = scratch_.path() / "cert";
    // One digest fits all eight levels because they share the same bytes. It is the digest of the
    // sound package whatever the manner, so half a package does not match it.
    for (int level = 11; level <= 18; ++level) settings.packages.digests[level] = sha256(package_);
    return settings;
}

}  // namespace pelloran
