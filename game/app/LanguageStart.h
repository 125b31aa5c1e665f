#pragma once
// The language pack's start-up around its loading: where the pack's pictures come from (the downloaded
// data packs first, then the shipped ones), and the check that its font draws at all on this device, with
// the fall-back fonts taken in turn when it does not.
//
// EXAMPLE (MainFrame, stages J and K):
//   serveLanguageImages([weak] { auto s = weak.lock(); return s ? s->dataPacks() : nullptr; });
//   ...  checkLanguageFont();                     // once the pack is loaded

#include <functional>
#include <memory>

#include "game/app/DataPackSets.h"

namespace app {

// The language layer's picture sources: the downloaded set of `packs()`, then its shipped set. A picture
// still waiting for its decoding is decoded at once (it is drawn, and may be flattened, the same frame).
void serveLanguageImages(std::function<std::shared_ptr<DataPackSets>()> packs);

// Draws the pack's check text; when it shows fewer than two colours, FONT2 stands in for FONT1, then the
// bold system font for both (and for the kit's language font).
void checkLanguageFont();

}  // namespace app
