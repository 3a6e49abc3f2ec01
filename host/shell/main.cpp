// Quarnel3D: the host program. The globals below are built by static initialisation, before
// anything starts: the application object (the host-services object and the registered
// window messages live beside their code).
#include "host/shell/application.h"

Application theApp;

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
