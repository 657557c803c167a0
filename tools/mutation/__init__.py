"""The mutation run's parts: tools/mutants wires them."""
