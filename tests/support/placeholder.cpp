namespace zelvo {}
