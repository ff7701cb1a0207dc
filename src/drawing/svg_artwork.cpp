#include "drawing/svg_artwork.h"

#include <fmt/core.h>

#include <atomic>
#include <mutex>
#include <type_traits>

#include "drawing/text_anchors.h"
#include "stage/fault.h"

namespace pelloran {
namespace {

class SvgArtwork final : public Artwork {
public:
    explicit SvgArtwork(SvgSource source) : source_(std::move(source)) {}

    /// Artwork from outside the game that cannot be measured, on whatever thread, is taken to be
    /// empty, and so is never painted.
    Rect bounds() const override {
        std::call_once(measured_, [this] {
            try {
                bounds_ = traced([this] { return painter().measure(document({})); });
            } catch (const Fault& error) {
                if (!source_.failed) throw;
                source_.failed(error.what());
            }
            measuredYet_ = true;
        });
        return bounds_;
    }

    bool outside() const override { return source_.painter != nullptr; }
    bool measured() const override { return measuredYet_; }

    void paint(const Affine& toPixels, const Pixels& target) const override {
        traced([&] { painter().paint(document(toPixels), target); });
    }

    bool absorb(const std::exception& error) const override {
        if (!source_.failed) return false;
        source_.failed(error.what());
        return true;
    }

private:
    const DocumentPainter& painter() const {
        return source_.painter ? *source_.painter : painterInProcess();
    }

    /// The transform is part of the document, because librsvg sizes the layers that it makes for
    /// opacity and masks by the viewport. Parsing is cheap beside painting, and a document of its
    /// own lets each thread paint.
    std::string document(const Affine& transform) const {
        std::call_once(written_, [this] { content_ = withWordsPlaced(source_.content()); });
        const auto& [a, b, c, d, tx, ty] = transform;
        return fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg">{}<g id="artwork-root" transform="matrix({} {} {} {} {} {})">{}</g></svg>)svg",
            styles(), a, b, c, d, tx, ty, content_);
    }

    /// Placing anchored words takes librsvg too, and so is the painter's work: the game only
    /// writes down where the painter found that they go.
    std::string withWordsPlaced(const std::string& content) const {
        if (!source_.painter) return startAnchored(content, styles());
        const std::size_t count = anchorMeasureCount(content);
        if (count == 0) return content;
        return startAnchored(content, source_.painter->anchorMeasures(content, styles(), count));
    }

    const std::string& styles() const {
        static const std::string none;
        return source_.styles ? *source_.styles : none;
    }

    /// Says which artwork a failure is of.
    template <class Work>
    std::invoke_result_t<Work> traced(Work work) const {
        try {
            return work();
        } catch (const Fault& error) {
            throw Fault(source_.origin + ": " + error.what());
        }
    }

    SvgSource source_;
    mutable std::once_flag written_;
    mutable std::string content_;
    mutable std::once_flag measured_;
    mutable Rect bounds_;
    mutable std::atomic<bool> measuredYet_ = false;
};

}  // namespace

std::shared_ptr<const Artwork> svgArtwork(SvgSource source) {
    return std::make_shared<SvgArtwork>(std::move(source));
}

}  // namespace pelloran
