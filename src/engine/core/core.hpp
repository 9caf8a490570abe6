#pragma once
// Everything of the object model in one include: objects, components, transforms, time, routines,
// scenes, templates and the frame loop.
#include "engine/base/log.hpp"
#include "engine/base/math.hpp"
#include "engine/base/random.hpp"
#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
