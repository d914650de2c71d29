// Keeps the report library non-empty while its first sources are written.
namespace zelvo {}
