#include <cstdlib>
#include <new>

#include "lookup/Main.h"
#include "platform/CommandLine.h"
#include "platform/Errors.h"
#include "platform/Os.h"
#include "platform/Output.h"

int main(int argc, char** argv) {
  try {
    Arguments = os::ReadArguments(argc, argv);
    RunCommandLine();
    CloseOutput();
    return EXIT_SUCCESS;
  } catch (const Exception& error) {
    ReportError(error);
  } catch (const std::bad_alloc&) {
    ReportError(EOutOfMemory());
  }
  return EXIT_FAILURE;
}
