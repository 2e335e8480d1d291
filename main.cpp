#include "animation/window.h"
#include "design/EmbeddedRecord.h"
#include "design/FormDesignLoader.h"
#include "runtime/Application.h"
#include "runtime/Program.h"

#include <future>

int main(int, char** argv) {
    // Decoding the pictures costs about as much as the toolkit's own start-up,
    // so the two go on at the same time.
    auto loading = std::async(std::launch::async,
                              [] { return design::loadFormDesign(design::embeddedRecord()); });
    runtime::Application application(argv[0]);

    // A damaged design is reported like any run-time error: the program
    // cannot start without it.
    runtime::FormDesign form;
    runtime::Program::dispatch([&] { form = loading.get(); });
    if (runtime::Program::hasEnded())
        return runtime::Program::exitStatus();

    Brovask_Valve window(form);
    window.Show();
    return runtime::Program::exec();
}
