/*
 * Supplies the factory of the full loading screen. The constructor is protected, which
 * std::make_shared could not reach, so the object is built with new inside the class; initialize()
 * is not called here.
 */
#include "ui/kit/Loading.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/app/FrameLoop.h"
#include "engine/display/Event.h"
#include "engine/display/Matrix.h"
#include "engine/display/ProgressEvent.h"
#include "engine/tween/TweenTarget.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/loader/AbstractItemBase.h"
#include "frame/loader/Team.h"
#include "lib/http/HTTPBitmapData.h"
#include "ui/display/BitmapPools.h"
#include "ui/kit/Massage.h"
#include "ui/kit/SkinType.h"
#include "ui/tween/LiteInfo.h"
#include "ui/tween/LiteTweenService.h"

namespace ui {

std::shared_ptr<Loading> Loading::create() { return std::shared_ptr<Loading>(new Loading()); }

}  // namespace ui
