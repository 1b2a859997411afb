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
