/*
 * Program entry that leaves everything, exit status included, to clientMain.
 */
#include "shell/ClientMain.h"

int main(int argc, char** argv) {
    return zarvo::shell::clientMain(argc, argv);
}
