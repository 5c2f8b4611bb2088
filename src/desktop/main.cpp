/*
 * Passes the arguments after the program's name to Desktop::Run.
 */
#include <string>
#include <vector>

#include "desktop/program.h"

int main(int argc, char** argv) { return Desktop::Run(std::vector<std::string>(argv + 1, argv + argc)); }
