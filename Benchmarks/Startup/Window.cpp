// The window whose start is timed. Built twice: as it is, and with the payment library linked and set up as a
// merchant's main() would. It prints the monotonic time of the end of its first frame, in nanoseconds, and
// quits.

#include "Benchmarks/Support/FrameApplication.h"
#include "Benchmarks/Support/PlainWindow.h"

#ifdef KIVO_BENCH_WITH_LIBRARY
#include <KivoSdk/Kivo.h>
#endif

#include <iostream>

int main(int argc, char** argv)
{
    kivo::bench::FrameApplication application(argc, argv);
#ifdef KIVO_BENCH_WITH_LIBRARY
    kivo::Kivo::setup();
#endif
    kivo::bench::PlainWindow window;
    application.onFrame = [](const kivo::bench::Frame& frame) {
        const auto time = std::chrono::duration_cast<std::chrono::nanoseconds>(frame.end.time_since_epoch());
        std::cout << time.count() << std::endl;
        QCoreApplication::exit();
    };
    window.show();
    return QApplication::exec();
}
