// Paints artwork from outside the game, for the game, in a process of its own: whatever a drawing
// makes the library do, it can end only this process, and this process can do little but paint.
// Jobs come over the socket at descriptor 3, one at a time, until the game closes it.

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/document_painter.h"
#include "drawing/pixels.h"
#include "drawing/text_anchors.h"
#include "host/painter/serving.h"
#include "host/painter_link.h"
#include "stage/fault.h"

using namespace pelloran;

#if !defined(__SANITIZE_ADDRESS__)
// Every allocation that the libraries make passes here. One that is refused ends the process
// with a status of its own, so that the game can say that it was the memory limit: in the
// libraries, such a failure would be an abort like any other, or worse, a null to carry on with.
// NOLINTBEGIN(bugprone-reserved-identifier): the C library's own allocator, beneath these.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

void* granted(void* block, std::size_t size) {
    if (!block && size != 0) _exit(painterOutOfMemory);
    return block;
}

bool isAlignment(std::size_t alignment) {
    return alignment != 0 && (alignment & (alignment - 1)) == 0;
}

}  // namespace

extern "C" {
void* malloc(std::size_t size) noexcept {
    return granted(__libc_malloc(size), size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    return granted(__libc_calloc(count, size), count * size);
}
void* realloc(void* block, std::size_t size) noexcept {
    return granted(__libc_realloc(block, size), size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    return granted(__libc_memalign(alignment, size), size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return memalign(alignment, size);
}
int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
    if (!isAlignment(alignment) || alignment % sizeof(void*) != 0) return EINVAL;
    *block = memalign(alignment, size);
    return 0;
}
}
#endif

namespace {

void serve(const PainterJob& job, const std::string& document) {
    const DocumentPainter& painter = painterInProcess();
    if (job.kind == PainterJob::Kind::measure) {
        const Rect measured = painter.measure(document);
        return answer(false, bytesOf(measured));
    }
    if (job.kind == PainterJob::Kind::anchor) {
        if (job.stylesBytes > document.size()) throw Fault("the style rules overrun the document");
        const std::vector<double> measures =
            anchorMeasures(document.substr(job.stylesBytes), document.substr(0, job.stylesBytes));
        return answer(false, std::as_bytes(std::span(measures)));
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(job.width) *
                                      static_cast<std::size_t>(job.height));
    painter.paint(document, {pixels.data(), job.width, job.height});
    answer(false, std::as_bytes(std::span(pixels)));
}

}  // namespace

int main(int argc, char** argv) {
    return serveJobs(argc, argv, serve);
}
