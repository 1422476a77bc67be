#include "ui/Application.h"
#include "windows/WindowSet.h"

int main(int, char** argv)
{
    quelt::Application app(argv[0]);
    return quelt::runProgram(app);
}
