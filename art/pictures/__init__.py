"""Pictures of the game, one module per scene; export.py writes them into assets/."""
