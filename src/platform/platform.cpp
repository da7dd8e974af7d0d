// The outside world.
