#pragma once
// What the tutorial overlay points at, written for a driver outside the program: the step, the box on the
// stage, the target the step's anchor names and the words the dialog says, so the driver taps where the guide
// points and checks that its words belong to what it points at.
//   step FLOW_STEP
//   box X Y W H            (stage points; absent while nothing is drawn)
//   target NAME X Y W H    (the anchor's object as drawn on the stage)
//   dialog X Y W H         (the dialog's frame on the stage; absent while it is not shown)
//   says TEXT              (absent while the dialog is not shown)

#include <string>

#include "engine/base/Subscription.h"

namespace client {
class Program;
}

namespace road {

// Writes the overlay's state to `file`, whole, whenever it changes.
rt::Subscription guideTrace(client::Program& program, const std::string& file);

}  // namespace road
