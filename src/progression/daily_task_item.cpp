#include "progression/daily_task_item.hpp"
