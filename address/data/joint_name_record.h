// The joint-name record lives with the records library, which the printing library shares.
#pragma once

#include "util/records/joint_name_record.h"
