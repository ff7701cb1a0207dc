#include "drawing/svg_artwork.h"

#include <fmt/core.h>

#include <mutex>
#include <type_traits>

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
        });
        return bounds_;
    }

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
        std::call_once(written_, [this] { content_ = source_.content(); });
        const auto& [a, b, c, d, tx, ty] = transform;
        return fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg">{}<g id="artwork-root" transform="matrix({} {} {} {} {} {})">{}</g></svg>)svg",
            source_.styles ? *source_.styles : "", a, b, c, d, tx, ty, content_);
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
};

}  // namespace

std::shared_ptr<const Artwork> svgArtwork(SvgSource source) {
    return std::make_shared<SvgArtwork>(std::move(source));
}

}  // namespace pelloran
