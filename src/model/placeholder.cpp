// Keeps the model library non-empty while its first sources are written.
namespace zelvo {}
