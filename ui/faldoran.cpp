// Faldoran: which planes of weakness are re-activated under a given state of
// stress. The program's entry: the start-up, then the message loop until the
// parameter dialog closes.

#include "FloatFaults.h"
#include "FaldoranApplication.h"
#include "FormInstances.h"

int main(int argc, char** argv) {
  using namespace faldoran;
  SetFloatingPointEnvironment();
  TFaldoranApplication app(argc, argv);
  // Closing the dialog ends the run; the net window may stay open until then.
  QApplication::setQuitOnLastWindowClosed(false);
  StartUp();
  const int rc = QApplication::exec();
  DestroyForms();
  return rc;
}
