// The preview of a plan's range: each day's decision made into the files it would put in
// place, and the preview directory written once the plan is made.
#pragma once

#include <memory>

#include "core/runtime.h"
#include "plan/plan_writer.h"
#include "preview/preview_folder.h"
#include "run/run_context.h"

namespace talact {

// A writer of the plan that takes its days into `folder`: at the end of the plan, the findings
// of the drawing go to standard error as warnings and the preview is written. `report`, when
// given, gets a line naming the page.
std::unique_ptr<PlanWriter> MakePreviewWriter(RunContext& run, PreviewFolder& folder,
                                              TextOutput* report);

}  // namespace talact
