// Test entry: the device-command kit as a set-up page uses it — a container refresh and the
// revolver lid, each with its wait — mounted on a blank page of the interface's origin. Commands
// reach the stand-in device core; replies come from its channel.
import { useState } from 'react';
import { Button } from '@mui/material';
import { WaitRing } from '../../../webui/core/device/index.ts';
import { mountEntry } from '../../../webui/core/testing/mountEntry.tsx';
import { notify } from '../../../webui/core/ui/index.ts';
import { isDone, isLevelFailure, useSupportCommands } from '../../../webui/domain/device/index.ts';

function SetUp() {
  const [levels, setLevels] = useState<Record<string, string>>({});
  const [lid, setLid] = useState('');
  const commands = useSupportCommands({
    onReply: (reply, wait) => {
      if (reply.purpose === 'CHECK_LEVEL' && reply.position !== '0') {
        wait.release(reply.position);
        setLevels((l) => ({ ...l, [reply.position]: isLevelFailure(reply.status) ? 'ERROR' : reply.status }));
      } else if (reply.purpose === 'OPEN_LOCK' && reply.position === '0') {
        wait.release('revolver_open');
        setLid(isDone(reply.status, 'FILLED') ? 'Lid opened' : `Failed to open lid: ${reply.status}`);
      }
    },
    onTimeout: (key) => notify('info', `No reply for ${key}`),
  });
  const { run, wait } = commands;
  return (
    <>
      <Button
        disabled={wait.isWaiting('3')}
        onClick={() =>
          run({
            key: '3',
            purpose: 'CHECK_LEVEL',
            positions: [3],
            onSent: () => notify('info', 'Refreshing position 3...'),
            onFailed: () => notify('error', 'Failed to refresh position 3'),
          })
        }
      >
        Refresh 3
      </Button>
      <span data-testid="ring-3"><WaitRing wait={wait} waitKey="3" /></span>
      <Button disabled={wait.isWaiting('revolver_open')} onClick={() => run({ key: 'revolver_open', purpose: 'OPEN_LOCK', objective: 'REVOLVER', onFailed: () => notify('error', 'Network error while opening lid') })}>
        Open lid
      </Button>
      <span data-testid="ring-lid"><WaitRing wait={wait} waitKey="revolver_open" /></span>
      <ul aria-label="Levels">
        {Object.entries(levels).map(([position, level]) => (
          <li key={position}>{`Position ${position}: ${level}`}</li>
        ))}
      </ul>
      <p>{lid}</p>
    </>
  );
}

mountEntry(<SetUp />);
