/*
 * Hands the process's arguments and exit code to RunProject1.
 */
#include "Project1.h"

int main(int argc, char** argv) { return RunProject1(argc, argv); }
