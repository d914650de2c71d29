#pragma once
// The ways out of the work under way. Neither derives from std::exception,
// so no error guard takes them for a failure: they unwind to the top.

namespace zelvo::program {

// Abandon everything and start again from the beginning (quit dialog, any
// answer but X).
struct RestartProgram {};

// The user chose to end the program.
struct QuitProgram {};

}  // namespace zelvo::program
