#pragma once
// Everything of the object pools in one include.
#include "engine/pool/pool_manager.hpp"
#include "engine/pool/poolable.hpp"
#include "engine/pool/spawn_pool.hpp"
