#pragma once
// The first entry screen of every case: company, engineer, date and the
// three titles that label the results and the report.

#include <span>

#include "model/case_record.h"
#include "platform/console/console.h"
#include "screens/entry_field.h"

namespace zelvo::screens {

// Edits the six texts until Esc; an empty date then becomes today's date
// ("MM-DD-YYYY"). Closes its windows before it returns.
void ProjectInformationScreen(platform::Console& console, model::CaseRecord& record);

// The fields of the project screen, in their order.
std::span<const EntryField> ProjectFields();

}  // namespace zelvo::screens
