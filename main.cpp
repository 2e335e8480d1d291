/*
 * Starts the program from its own name and embedded design record.
 */
#include "animation/start.h"
#include "design/EmbeddedRecord.h"

int main(int, char** argv) {
    return runBrovaskValve(argv[0], design::embeddedRecord());
}
