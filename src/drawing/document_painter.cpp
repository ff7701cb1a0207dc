#include "drawing/document_painter.h"

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <memory>

#include "drawing/pixels.h"
#include "drawing/text_anchors.h"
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

void check(GError* error) {
    if (!error) return;
    const std::string reason = error->message;
    g_error_free(error);
    throw Fault(reason);
}

Document parse(const std::string& text) {
    GError* error = nullptr;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()),
                                                text.size(), &error));
    check(error);
    return document;
}

class InProcess final : public DocumentPainter {
public:
    Rect measure(const std::string& document) const override {
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink{};
        RsvgRectangle outline{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(parse(document).get(), "#artwork-root", &viewport, &ink,
                                           &outline, &error);
        check(error);
        return Rect{ink.x, ink.y, ink.width, ink.height}.united(
            {outline.x, outline.y, outline.width, outline.height});
    }

    void paint(const std::string& document, const Pixels& target) const override {
        const Document parsed = parse(document);
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(target.data), CAIRO_FORMAT_ARGB32, target.width,
            target.height, target.width * 4);
        cairo_t* cairo = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, 1.0 * target.width, 1.0 * target.height};
        GError* error = nullptr;
        rsvg_handle_render_document(parsed.get(), cairo, &viewport, &error);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        forgetFontsNowAndThen();
        check(error);
    }

    std::vector<double> anchorMeasures(const std::string& content, const std::string& styles,
                                       std::size_t /*count*/) const override {
        return pelloran::anchorMeasures(content, styles);
    }
};

}  // namespace

const DocumentPainter& painterInProcess() {
    static const InProcess painter;
    return painter;
}

}  // namespace pelloran
