#include "drawing/svg_artwork.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <mutex>

#include "drawing/pixels.h"
#include "stage/fault.h"

namespace pelloran {
namespace {

struct Unref {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Document = std::unique_ptr<RsvgHandle, Unref>;

/// Pango keeps, for each thread, the fonts of every size that it has laid words in, and artwork is
/// painted at ever new sizes: over a few levels those fonts would hold tens of megabytes. They are
/// let go now and then, rather than each time, since the bands of one painting share them.
void forgetFontsNowAndThen() {
    constexpr int usesBetween = 16;
    thread_local int uses = 0;
    if (++uses % usesBetween != 0) return;
    PangoFontMap* fonts = pango_cairo_font_map_get_default();
    if (PANGO_IS_FC_FONT_MAP(fonts)) pango_fc_font_map_cache_clear(PANGO_FC_FONT_MAP(fonts));
}

class SvgArtwork final : public Artwork {
public:
    explicit SvgArtwork(SvgSource source) : source_(std::move(source)) {}

    /// Artwork from outside the game that cannot be measured, on whatever thread, is taken to be
    /// empty, and so is never painted.
    Rect bounds() const override {
        std::call_once(measured_, [this] {
            try {
                bounds_ = measure();
            } catch (const Fault& error) {
                if (!source_.failed) throw;
                source_.failed(error.what());
            }
        });
        return bounds_;
    }

    void paint(const Affine& toPixels, const Pixels& target) const override {
        const Document document = parse(toPixels);
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(target.data), CAIRO_FORMAT_ARGB32, target.width,
            target.height, target.width * 4);
        cairo_t* cairo = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, 1.0 * target.width, 1.0 * target.height};
        GError* error = nullptr;
        rsvg_handle_render_document(document.get(), cairo, &viewport, &error);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        forgetFontsNowAndThen();
        check(error);
    }

    bool absorb(const std::exception& error) const override {
        if (!source_.failed) return false;
        source_.failed(error.what());
        return true;
    }

private:
    Rect measure() const {
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink{};
        RsvgRectangle outline{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(parse({}).get(), "#artwork-root", &viewport, &ink,
                                           &outline, &error);
        check(error);
        return Rect{ink.x, ink.y, ink.width, ink.height}.united(
            {outline.x, outline.y, outline.width, outline.height});
    }

    /// The transform is part of the document, because librsvg sizes the layers that it makes for
    /// opacity and masks by the viewport. Parsing is cheap beside painting, and a document of its
    /// own lets each thread paint.
    Document parse(const Affine& transform) const {
        std::call_once(written_, [this] { content_ = source_.content(); });
        const auto& [a, b, c, d, tx, ty] = transform;
        const std::string text = fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg">{}<g id="artwork-root" transform="matrix({} {} {} {} {} {})">{}</g></svg>)svg",
            source_.styles ? *source_.styles : "", a, b, c, d, tx, ty, content_);
        GError* error = nullptr;
        Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()),
                                                    text.size(), &error));
        check(error);
        return document;
    }

    void check(GError* error) const {
        if (!error) return;
        const std::string reason = error->message;
        g_error_free(error);
        throw Fault(source_.origin + ": " + reason);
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
