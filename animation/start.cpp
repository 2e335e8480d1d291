/*
 * Passes runtime::start the window type and a loader that builds the form design from the record.
 */
#include "animation/start.h"

#include "animation/window.h"
#include "runtime/FormLoader.h"
#include "runtime/Start.h"

int runBrovaskValve(char* programName, std::span<const std::uint8_t> designRecord) {
    return runtime::start<Brovask_Valve>(programName, [designRecord] {
        return runtime::loadFormDesign(designRecord, Brovask_Valve::kHolderCount);
    });
}
