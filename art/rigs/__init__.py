"""Tobi's three skeletons: the head, the whole chef and the title chef, with their export."""
