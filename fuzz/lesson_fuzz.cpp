// Lesson files: any bytes are read; what is accepted is written, read back
// as the same lesson and written again as the same bytes, and its copy for
// students reads back too.
#include "lessons/Lesson.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const lessons::ReadResult r = lessons::read(bytes);
    if (!r.lesson) {
        if (r.error.isEmpty() || r.error.contains(QLatin1Char('\n')))
            std::abort();
        return 0;
    }
    const QByteArray written = lessons::write(*r.lesson);
    const lessons::ReadResult again = lessons::read(written);
    if (!again.lesson || !again.unknown.isEmpty() || !(*again.lesson == *r.lesson) ||
        lessons::write(*again.lesson) != written)
        std::abort();
    const lessons::ReadResult student = lessons::read(lessons::write(lessons::student_copy(*r.lesson)));
    if (!student.lesson)
        std::abort();
    QString error;
    (void)lessons::grade(*r.lesson, *student.lesson, &error);
    return 0;
}
