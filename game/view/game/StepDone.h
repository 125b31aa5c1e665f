#pragma once
// StepDone: what a step of a fight calls once it is over (a motion, a hit, a buff). One is made for every
// motion and effect of a round, so the usual one (a weak pointer and a counter) is kept off the heap.

#include "engine/base/InlineFunction.h"

namespace view::game {

using StepDone = rt::InlineFunction<void()>;

}  // namespace view::game
