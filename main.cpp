#include "animation/window.h"
#include "design/PlaceholderDesign.h"
#include "runtime/Application.h"
#include "runtime/Program.h"

int main(int, char** argv) {
    runtime::Application application(argv[0]);
    Brovask_Valve window(design::placeholderDesign());
    window.Show();
    return runtime::Program::exec();
}
