/*
 * Renders a node tree into an offscreen surface of fixed size and hands the frame back as an image
 * or as a PNG file. snapshot goes through draw, which reads the pixels straight after rendering.
 */
#include "engine/render/OffscreenRenderer.h"

#include "engine/assets/PngWriter.h"
#include "engine/scenes/Scene.h"

namespace Scena {

namespace {

GlWindow::Options offscreenOptions(int width, int height) {
    GlWindow::Options options;
    options.width = width;
    options.height = height;
    options.driver = GlWindow::Driver::Offscreen;
    options.vsync = GlWindow::Vsync::Off;
    return options;
}

} // namespace

OffscreenRenderer::OffscreenRenderer(int width, int height)
    : m_window(offscreenOptions(width, height)), m_width(width), m_height(height) {}

Viewport OffscreenRenderer::viewport() const {
    return Viewport::ofDirector(Size(float(m_width), float(m_height)));
}

Image OffscreenRenderer::draw(Node& root) {
    m_renderer.render(root, viewport());
    return m_renderer.readPixels();
}

std::string OffscreenRenderer::snapshot(Node& root, const std::string& file) {
    return PngWriter::write(draw(root), file);
}

HeadlessRunner::SnapshotWriter OffscreenRenderer::snapshotWriter() {
    // The returned function captures this, so it must not be called once this renderer is
    // destroyed.
    return [this](Scene& scene, const std::string& file) { return snapshot(scene, file); };
}

} // namespace Scena
