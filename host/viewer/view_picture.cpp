/*
 * Paints the desktop colour, then each window's background and scaled panel in list order, so that
 * later windows cover earlier ones.
 */
#include "viewer/view_picture.h"

#include "viewer/panel_scaler.h"
#include "viewer/view_fit.h"
#include "viewer/window_picture.h"

namespace viewer {

void draw_view(render::Canvas& screen, const std::vector<PlacedPicture>& windows) {
    screen.fill(kDesktopColour);
    PanelScaler scaler;
    for (const PlacedPicture& w : windows) {
        render::PixelBox box{w.box.x, w.box.y, w.box.width, w.box.height};
        render::PixelTarget window = screen.target(box.x, box.y, {box.width, box.height});
        window.fill({0, 0, box.width, box.height}, kWindowBackground);
        ViewFit fit = ViewFit::fit(w.panel->size(), {box.width, box.height});
        // The fit is relative to the box, but the scaler draws on the whole screen, so the box's
        // corner is added.
        fit.x += box.x;
        fit.y += box.y;
        scaler.draw(*w.panel, fit, screen.target(0, 0, screen.size()), box);
    }
}

} // namespace viewer
