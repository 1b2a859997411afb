# The example of docs/python.md runs as a geologist would paste it.
import re


def test_python_example_runs(source_dir, capsys):
    text = (source_dir / "docs" / "python.md").read_text(encoding="utf-8")
    blocks = re.findall(r"```python\n(.*?)```", text, flags=re.S)
    assert blocks, "docs/python.md has no python example"
    namespace = {}
    for block in blocks:
        exec(compile(block, "docs/python.md", "exec"), namespace)
    assert "2638" in capsys.readouterr().out


def test_module_names_its_licence_and_version(source_dir):
    import faldoran

    assert faldoran.__license__ == "MIT"
    assert (source_dir / "LICENSE").read_text(encoding="utf-8").startswith("MIT License")
    project = (source_dir / "CMakeLists.txt").read_text(encoding="utf-8")
    assert re.search(r"project\(Faldoran VERSION " + re.escape(faldoran.__version__) + r"\b", project)
