/*
 * Takes a level from download to play in steps, driven by poll once a frame. The bytes are
 * fetched, compared with the expected digest and unpacked; then the drawing is measured on another
 * thread, and at last the script runs. Until then poll just returns. Success and failure both end
 * the polling and drop what only loading needed. From then on the content clip carries the level,
 * its timers included, and shell() answers only while that level is in place and on display.
 */
#include "shell/packages/package.h"

#include <algorithm>
#include <map>
#include <set>

#include "shell/mainclass.h"
#include "shell/packages/archive.h"
#include "shell/packages/lua_clip.h"
#include "shell/packages/lua_shell.h"
#include "shell/packages/measuring.h"
#include "stage/names.h"

namespace pelloran {
namespace {

// In bytes: 8 << 20 is 8,388,608, or 8 MiB. The second limit holds for all unpacked files
// together.
constexpr std::size_t mostDownloaded = 8 << 20;
constexpr std::size_t mostUnpacked = 16 << 20;
constexpr std::size_t mostParts = 50'000;
/// Each is measured as the level loads, which takes a while.
constexpr std::size_t mostArtwork = 4'000;

using ArtworkSet = std::set<std::shared_ptr<const Artwork>>;

/// Counts the clips and artwork below a symbol, over all frames, and gathers its distinct artwork.
std::size_t count(const Symbol& symbol, std::map<const Symbol*, std::size_t>& counted,
                  ArtworkSet& artwork) {
    // A symbol used in several places is walked once but counted at each. One with 10 parts,
    // placed three times, adds 3 + 30 = 33. Without this memory, symbols nested in pairs would
    // double the work at each level.
    if (counted.contains(&symbol)) return counted.at(&symbol);
    std::size_t parts = symbol.placements.size();
    for (const Placement& placement : symbol.placements) {
        if (placement.symbol) parts += count(*placement.symbol, counted, artwork);
        if (placement.artwork) artwork.insert(placement.artwork);
    }
    if (parts > mostParts) throw std::runtime_error(symbol.origin + " has too many parts");
    if (artwork.size() > mostArtwork)
        throw std::runtime_error(symbol.origin + " has too many pieces of artwork");
    return counted[&symbol] = parts;
}

Drawing drawingOf(std::vector<SourceFile> files, const Library& library, PaintingFailed failed) {
    // Only the .svg files go into the drawing; the script has been copied out before.
    std::erase_if(files, [](const SourceFile& file) { return !file.name.ends_with(".svg"); });
    return library.withKit(std::move(files), std::move(failed));
}

/// All of it is measured before play, so that any that cannot be painted fails now and not then.
std::unique_ptr<Measuring> measuringOf(const Symbol& drawing) {
    std::map<const Symbol*, std::size_t> counted;
    ArtworkSet artwork;
    count(drawing, counted, artwork);
    return std::make_unique<Measuring>(std::vector(artwork.begin(), artwork.end()));
}

}  // namespace

Package::Package(Clip& container, Mainclass& shell) : container_(container), shell_(shell) {
    const Settings::Packages& settings = shell.setup().settings.packages;
    if (settings.digests.contains(shell.lev())) digest_ = settings.digests.at(shell.lev());
    // Returns with neither a download nor a measuring, so loading() is false from the start and
    // nothing is polled.
    if (settings.baseAddress.empty() || digest_.empty()) {
        report("no address or no digest is set for it");
        return;
    }
    // sha256 writes lower-case digits, so a digest set in capitals must be folded to match.
    std::ranges::transform(digest_, digest_.begin(),
                           [](unsigned char digit) { return std::tolower(digit); });
    const std::string address =
        settings.baseAddress + numbered("games/tarnwick/level", shell.lev()) + settings.extension;
    download_ =
        shell.setup().device.downloader.start({address, mostDownloaded, settings.extraAuthority});
    polling_ = container_.eachFrame([this] { poll(); });
}

// Defined here, where Measuring and Sandbox are complete types; the header only declares them, and
// deleting through unique_ptr needs the definition.
Package::~Package() = default;

Mainclass& Package::shell() const {
    if (!inPlace_ || !container_.onDisplay())
        throw std::runtime_error("the level is not being played");
    return shell_;
}

void Package::poll() {
    try {
        if (!arrived()) return;
        begin();
    } catch (const std::runtime_error& error) {
        report(error.what());
    }
    // Reached on success and failure alike. The sandbox and words_ are kept, since the level in
    // play still needs them.
    download_.reset();
    measuring_.reset();
    drawing_.reset();
    source_.reset();
    container_.cancel(polling_);
}

// The frame that brings the bytes also unpacks them and starts the measuring. After that download_
// is empty, and only the measuring is asked. Whatever either step throws goes to poll, which
// reports it.
bool Package::arrived() {
    if (download_) {
        const auto bytes = download_->take();
        if (!bytes) return false;
        download_.reset();
        receive(*bytes);
    }
    return measuring_->done();
}

void Package::receive(const std::string& bytes) {
    // Comes before unpacking, so that no archive with another digest is ever parsed.
    if (sha256(bytes) != digest_) throw std::runtime_error("its digest is not the expected one");
    std::vector<SourceFile> files = unpack(bytes, mostUnpacked);
    const auto script = std::ranges::find(files, "level.lua", &SourceFile::name);
    if (script == files.end()) throw std::runtime_error("it has no level.lua");
    // A copy, because the files are moved into the drawing below.
    script_ = *script;

    // Its handlers keep the sandbox alive too, and end with the content.
    sandbox_ = std::make_shared<Sandbox>(
        container_.stage(), shell_.setup().device.watch, [this](const std::string& reason) {
            report(reason);
            // The reason is reported in any case, but the screen is touched only if the player is
            // still on it.
            if (!container_.onDisplay()) return;
            if (Clip* content = container_.find("package"))
                content->stopAll();             // its timers with it
            shell_.options().setVisible(true);  // the way out, wherever the script left it
            shell_.ophide().setVisible(false);
        });
    // Its artwork may be measured on any thread, and outlive the visit.
    const std::weak_ptr<Sandbox> sandbox = sandbox_;
    // Holds the sandbox weakly, as a painter may fail after the visit has ended. It may also fail
    // on the measuring thread, so it only asks for a stop, with stopLater.
    const auto failed = [sandbox](const std::string& reason) {
        if (const auto alive = sandbox.lock()) alive->stopLater(reason);
    };
    source_ = drawingOf(std::move(files), shell_.setup().library, failed);
    drawing_ = source_->symbol("level");
    measuring_ = measuringOf(*drawing_);
}

void Package::begin() {
    // The script comes last: the content must be on display before it runs, because its global
    // `level` is a handle on that clip.
    source_->loaded();
    // Words asked for once the package is gone, from the stage that outlives it, are not measured.
    words_ = std::make_shared<Measuring>();
    container_.stage().measureWith(
        [words = std::weak_ptr(words_)](const std::shared_ptr<const Artwork>& artwork) {
            if (const auto alive = words.lock()) alive->add(artwork);
        });
    Clip& content = container_.add(drawing_, "package");
    sandbox_->run(script_, [&](lua_State* lua) {
        pushClip(lua, content);
        lua_setglobal(lua, "level");
        provideShell(lua, *this, shell_.random());
    });
    // A script that failed in its first run leaves no content behind. The loading indicator stays,
    // and the clock is not started.
    if (!sandbox_->running()) return content.remove();
    // Set only after the first run, so a call such as shell.startClock() at the top level of the
    // script throws, while the same call from a later handler works.
    inPlace_ = true;
    // Carries out a stop asked for through stopLater, at the latest about a tenth of a second
    // afterwards. The timer belongs to the content and ends with it.
    content.every(100ms, [this] { sandbox_->stopIfAsked(); });
    shell_.levelIsInPlace();
    shell_.startClock();
}

void Package::report(const std::string& reason) const {
    shell_.setup().device.console.write(numbered("level ", shell_.lev()) + ": " + reason);
}

}  // namespace pelloran
