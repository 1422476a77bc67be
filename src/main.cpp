#include "kit/app/Application.h"
#include "windows/WindowSet.h"

int main(int, char** argv) { quelt::runProgramToItsEnd(new quelt::Application(argv[0])); }
