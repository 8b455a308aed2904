// The data files of the score keeper in one include: their names, record layouts and working
// records, the number-text reader, the copy steps, the append / read-all / rewrite procedures and the
// conversion of the older round file.
#pragma once

#include "golf/data/data_file_names.h"
#include "golf/data/records.h"
#include "golf/data/number_text.h"
#include "golf/data/field_copy.h"
#include "golf/data/record_files.h"
#include "golf/data/failed_file.h"
#include "golf/data/round_conversion.h"
