#pragma once
// Everything of the 2D collision queries in one include.
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/physics_2d.hpp"
